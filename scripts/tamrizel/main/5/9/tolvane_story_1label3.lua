local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t2.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……ふん。退いた先で、何をする。');","KWA();","NAM('カルヴォルン');","MES('陣を張り直すにも、策がいるぞ。');","KWA();","NAM('カルヴォルン');","MES('答えてみよ、$FIRSTNAME。');","KWA();","EEN('label4');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
