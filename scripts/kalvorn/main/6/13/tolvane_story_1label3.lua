local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('馬');","MES('ブルルッ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よ、よろしくね……。');","KWA();","EEN('label4');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
