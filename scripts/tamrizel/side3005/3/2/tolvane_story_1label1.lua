local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_lg_m.png","chara/qk_04_f4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('扉は、静かに開けなさい。蝶番が外れます。');","KWA();","NAM('タムリゼル');","MES('……それで、どうなさいました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、今日は、その……。');","KWA();","NAM('タムリゼル');","MES('落ち着きなさい。話は、息を整えてから。');","KWA();","EEN('label2');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
