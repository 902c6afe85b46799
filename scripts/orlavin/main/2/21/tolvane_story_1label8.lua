local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s021_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":["sound/qk_03_02_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('ごめん。約束を破ったのは僕のほうだ。言い\n訳はしないよ。');","KWA();","STO('0');","EEN('label9');"] ]]
function story_1100020021()
	setupResource(a)
	startScript(b)
end
story_1100020021()
