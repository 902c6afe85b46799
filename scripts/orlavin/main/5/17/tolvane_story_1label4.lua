local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg","chara/qk_03ba_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('わっ……砂が、崩れて……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え、ちょっと、待っ――');","KWA();","NAM('オルラヴィン');","MES('ごめん、支えきれない……！');","KWA();","NAM('$OWNER');","NAR('とっさに伸ばした腕ごと、体がぐらりと傾い\nていく。');","KWA();","EEN('label5');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
