local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('よいでしょう。では、まずは毛並みの整え方\nから。');","KWA();","NAM('タムリゼル');","MES('……これは特別に、券なしでお教えいたしま\nしょう。');","KWA();","EEN('NULL');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
