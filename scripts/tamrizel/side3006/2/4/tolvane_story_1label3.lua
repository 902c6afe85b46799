local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……皆、くれぐれも余計なことは言わぬよう\nに。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんが、なぜか少し慌てたように\n言う。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれ？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なんだか、落ち着かないみたい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いただきます。');","KWA();","EEN('label4');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
