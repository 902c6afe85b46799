local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('筆の持ち方は……こう、だったな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、そうです。');","KWA();","NAM('$OWNER');","NAR('それきり、セスマイアさんは本当に黙り込ん\nでしまった。');","KWA();","EEN('label14');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
