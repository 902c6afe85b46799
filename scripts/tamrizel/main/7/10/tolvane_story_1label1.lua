local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('$LASTNAME殿。別れの時には、笑っていてくだ\nさいますか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。笑って、見送ります。');","KWA();","NAM('タムリゼル');","MES('あなたの泣き顔を、四百年の向こうまで持っ\nていきたくはないのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ずるい。そんなふうに言われたら、泣けな\nくなる)');","KWA();","EEN('label2');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
