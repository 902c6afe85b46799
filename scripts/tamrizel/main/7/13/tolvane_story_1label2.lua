local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t6.jpg","chara/qk_04ac_up.png","chara/qk_04_f2a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('四百年かかろうとも、あなたのもとへ届くよ\nうに。');","KWA();","NAM('$OWNER');","NAR('そう言って、あの人はどこか照れたように目\nを伏せた。');","KWA();","NAM('タムリゼル');","MES('ですから、どうか探してください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。絶対に、見つけます。');","KWA();","EEN('label3');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
