local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t3.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('七日のうちに、必ず話す。だが、今宵ではな\nい。');","KWA();","NAM('カルヴォルン');","MES('今宵は、お前の企画の話を聞くために、ここ\nまで来たのだ。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
