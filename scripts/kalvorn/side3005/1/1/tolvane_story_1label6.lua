local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('お昼前。居間でお茶を淹れていると、庭から\nカルヴォルンさんが戻ってきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おかえりなさい。お馬さん、機嫌がよさそう\nでしたね。');","KWA();","EEN('label7');"] ]]
function story_3300500010001()
	setupResource(a)
	startScript(b)
end
story_3300500010001()
