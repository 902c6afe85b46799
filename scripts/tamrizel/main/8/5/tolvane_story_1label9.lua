local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('この家で過ごした日々は、私にとって、かけ\nがえのないものでした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……。');","KWA();","NAM('タムリゼル');","MES('礼を申し上げたかったのです。皆のいる前で\nは、言いそびれてしまいそうで。');","KWA();","NAM('タムリゼル');","MES('……まことに、ありがとうございました。');","KWA();","EEN('NULL');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
