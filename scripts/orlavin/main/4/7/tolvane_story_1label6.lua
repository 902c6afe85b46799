local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_04cc_lg_l.png","chara/qk_04_f9c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('$OWNER');","NAR('書斎から出てきたタムリゼルさんが、眼鏡を\n押し上げてこちらを見た。');","KWA();","NAM('タムリゼル');","MES('朝から騒々しい。玄関先で何をしているので\nす。');","KWA();","NAM('オルラヴィン');","MES('おはよう、タムリゼル。家主さんを見送って\nいるところさ。');","KWA();","EEN('label7');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()
