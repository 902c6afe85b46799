local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('にぎやかな輪から少し離れて、タムリゼルさ\nんが湯のみを手に座っていた。');","KWA();","NAM('タムリゼル');","MES('おかえりなさい。ずいぶん遅かったですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま戻りました。タムリゼルさんは、こ\nのこと知ってたんですか？');","KWA();","EEN('label9');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
