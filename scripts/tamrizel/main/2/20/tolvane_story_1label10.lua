local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f6_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('ほらな。家主さんもこう言ってるぜ、蓮司。');","KWA();","NAM('榊');","MES('無理はしていないかい？\u3000君は、一人で抱え\n込むところがあるから。');","KWA();","NAM('$OWNER');","NAR('榊さんの穏やかな問いかけに、思わず言葉に\n詰まった。');","KWA();","EEN('label11');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
