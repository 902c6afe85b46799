local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s120_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、この箱に乗るの？\u3000こんなに小さ\nくて、本当に家まで行けるのかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大丈夫です。電車だって、ちゃんとここまで\n来られたでしょう？');","KWA();","EEN('label4');"] ]]
function story_1100020024()
	setupResource(a)
	startScript(b)
end
story_1100020024()
