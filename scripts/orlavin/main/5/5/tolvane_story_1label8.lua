local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03ca_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('お、遅れますから、また今度……。');","KWA();","NAM('オルラヴィン');","MES('だめ。すぐに済むから、目を閉じて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(え、今……おでこに、キス……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(くすぐったい。でも、不思議と力が湧いて\nくる)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
