local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('今宵は、書を閉じることにいたします。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい！\u3000喜んで。');","KWA();","NAM('タムリゼル');","MES('ただし、あなたは無理に飲まぬように。');","KWA();","EEN('label11');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
