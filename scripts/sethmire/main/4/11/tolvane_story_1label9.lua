local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('手紙、読んでくれたか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。何度も読み返しました。本当に、嬉し\nかったです。');","KWA();","EEN('label10');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
