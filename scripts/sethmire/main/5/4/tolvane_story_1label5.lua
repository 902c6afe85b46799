local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_02ba_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(お願いだから、もう少し小さな声で……)');","KWA();","NAM('$OWNER');","NAR('私は唇の前に指を立てて、必死に合図を送っ\nた。');","KWA();","NAM('$OWNER');","NAR('けれどセスマイアさんは、きょとんと首をか\nしげるばかりだ。');","KWA();","EEN('label6');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
