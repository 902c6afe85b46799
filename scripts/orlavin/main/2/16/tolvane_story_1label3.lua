local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_lg_m.png","chara/qk_03_f6_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('オルラヴィン');","MES('$FIRSTNAME、驚かせてごめん！\u3000大きな音がし\nただろう？');","KWA();","NAM('オルラヴィン');","MES('鍋の蓋を落としてしまったんだ。僕は怪我ひ\nとつしていないよ。');","KWA();","NAM('$OWNER');","NAR('飛び込んできたオルラヴィンさんの手には、\n湯気の立つお盆があった。');","KWA();","EEN('label4');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
