local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('何かの撮影かな。女の子がいっぱいだ。');","KWA();","NAM('榊');","MES('真ん中に、背の高い人が見えるけど。');","KWA();","EEN('label3');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
