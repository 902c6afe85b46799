local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('コルダヴィル');","MES('あたしよ、隣のコルダヴィル。$FIRSTNAMEちゃ\nん、いるんでしょう？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お隣のコルダヴィルさん。よりによって、\nいちばんの噂好きが……)');","KWA();","NAM('$OWNER');","NAR('私は小さく深呼吸して、ドアを細く開けた。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
