local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_01ca_lg_m.png","chara/qk_01_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('遅いぞ、家主。こっちだ。');","KWA();","NAM('$OWNER');","NAR('いつもの装束ではなく、黒いシャツに細身の\n上着。見慣れない姿に、思わず足が止まる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……見違えました。');","KWA();","EEN('label8');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
