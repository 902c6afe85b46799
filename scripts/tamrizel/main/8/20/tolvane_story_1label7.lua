local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s008_t6.jpg","chara/qk_04cc_up.png","chara/qk_04_f1c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……困った奴だ。主に似たのでしょうか。');","KWA();","NAM('$OWNER');","NAR('そう言いながらも、タムリゼルさんの声は、\nどこか嬉しそうだった。');","KWA();","EEN('label8');"] ]]
function story_1100080020()
	setupResource(a)
	startScript(b)
end
story_1100080020()
