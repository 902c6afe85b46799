local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('蓮司から、勤め先の話を聞きました。皆にも\n伝えてあります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、皆さんにまで……。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんが、私の手首をそっと放す。');","KWA();","NAM('タムリゼル');","MES('話を聞いてやってください。悪い話ではあり\nません。');","KWA();","EEN('label4');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
