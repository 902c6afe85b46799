local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04ea_up.png","chara/qk_04_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('刻限は、嵐が最も強まる夜半。蓮司の見立て\nでは、子の刻の前後です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('真夜中……。');","KWA();","NAM('タムリゼル');","MES('この家には、我らの跡を何一つ残しませぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何一つ、残さない……)');","KWA();","NAM('タムリゼル');","MES('それが、この家を守ることになるのです。');","KWA();","EEN('label4');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
