local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg","chara/qk_05ea_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('ああ。こっちに来てから習ったんだ。城の書\n庫で読んだ茶会の記録が、懐かしくてね。');","KWA();","NAM('榊');","MES('今日は君に一服、点てさせてもらおうと思っ\nて。');","KWA();","EEN('label11');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
