local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('今夜も、君のそばで眠ってもいい？\u3000この前\nの夜みたいに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ……。');","KWA();","IFA('1','1','1');","IFN('どうしてそんなことを？','今夜は一人で寝ます','お願いします');","IFT('label10','label11','label13');","IFS();","EEN('NULL');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
