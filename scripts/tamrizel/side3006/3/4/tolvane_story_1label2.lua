local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('庭の古い梅の枝が、冬に折れましたので。');","KWA();","NAM('タムリゼル');","MES('それを削って、作りました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんが、作ったんですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こんなに細かい彫り物まで……)');","KWA();","EEN('label3');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
