local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_d_zembrot_lg.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('企画の話じゃないわ。社内公募の推薦のこと\nで、部長から話を聞いたの。');","KWA();","NAM('ゼンブロート');","MES('榊くんは、あなたに頼まれて動いたんじゃな\nかった。……ごめんなさい。');","KWA();","EEN('label3');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()
