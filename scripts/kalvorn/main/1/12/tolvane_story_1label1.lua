local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('一瞬ののち、歪みは嘘のように消えていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今の……何だったの……。');","KWA();","NAM('カルヴォルン');","MES('お前にも見えたか。景色が、水のように揺ら\nいだのが。');","KWA();","EEN('label2');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
