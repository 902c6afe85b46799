local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_d_zembrot_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","SWA('1');","NAM('ゼンブロート');","MES('だから、編集長じゃないと言っているでしょ\nう。');","KWA();","NAM('ゼンブロート');","MES('署名しないなら、邪魔をしないで。');","KWA();","EEN('label6');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
