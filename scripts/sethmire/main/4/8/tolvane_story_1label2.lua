local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('どんなに小さな記事でも構いません。書かせ\nてください。');","KWA();","NAM('ゼンブロート');","MES('何度言わせるの。あなたに任せる記事はない\nわ。');","KWA();","NAM('ゼンブロート');","MES('席に戻りなさい。雑用なら、机に山ほど置い\nてあるでしょう。');","KWA();","EEN('label3');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
