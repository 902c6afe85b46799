local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg","chara/qk_05ba_lg_l.png","chara/qk_05_f2_lg_l.png","chara/qk_d_zembrot_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('榊');","MES('……私が、教育係をしていた子です。');","KWA();","NAM('ゼンブロート');","MES('誰のこと？\u3000うちに、そんな名前の子はいな\nいわよ。');","KWA();","NAM('ゼンブロート');","MES('寝不足で、夢でも見たんじゃないの。');","KWA();","NAM('ゼンブロート');","MES('先に行くわ。会議に遅れないでね。');","KWA();","EEN('label9');"] ]]
function story_1100080011()
	setupResource(a)
	startScript(b)
end
story_1100080011()
