local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04a_up.png","chara/qk_04_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('それより寝床を。見張りのしやすい場所を選\nばせていただきます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('部屋なら、空いているところがいくつかあり\nます。');","KWA();","EEN('label6');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
