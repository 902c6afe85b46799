local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct93.jpg","chara/qk_01ad_sup.png","chara/qk_01_f1a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('聞け！');","KWA();","NAM('カルヴォルン');","MES('柊カルヴォルン以下四名、軍師殿と共に、た\nだ今戻った！');","KWA();","NAM('カルヴォルン');","MES('我らはこれより、殿のもとで城を取り戻し、\nこの地を守り抜く！');","KWA();","NAM('カルヴォルン');","MES('者ども、続け！');","KWA();","EEN('label10');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()
