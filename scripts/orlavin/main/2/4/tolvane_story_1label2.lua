local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s050_t1.jpg","chara/qk_03e_lg_m.png","chara/qk_03_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('道の先、ガードレールのそばに、見覚えのあ\nる後ろ姿があった。');","KWA();","EEN('label3');"] ]]
function story_1100020004()
	setupResource(a)
	startScript(b)
end
story_1100020004()
