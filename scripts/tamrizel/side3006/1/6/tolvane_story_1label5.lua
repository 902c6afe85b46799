local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('どうなさいました。中へお入りなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん。今日の朝ごはん、ここで食\nべませんか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('二人で、お庭で。');","KWA();","EEN('label6');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
