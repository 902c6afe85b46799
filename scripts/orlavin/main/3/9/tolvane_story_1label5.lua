local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_01ca_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('策は四つだ。一つ、この地で働き、己の食い\n扶持は己で稼ぐ。');","KWA();","NAM('カルヴォルン');","MES('家主の家に住まう以上、米も湯も只ではない\nぞ。稼いだ銭は家に入れよ。');","KWA();","EEN('label6');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
