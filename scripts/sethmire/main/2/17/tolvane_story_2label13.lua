local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_05ba_lg_l.png","chara/qk_05_f6_lg_l.png","chara/qk_02c_lg_r.png","chara/qk_02_f1_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('驚かせてごめん。俺もある嵐の夜に、この時\n代へ流れ着いたんだ。');","KWA();","NAM('榊');","MES('それから十年、あの言い伝えを追いかけてき\nた。いつか皆に会えると信じてね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('十年も……。ずっと、一人で？');","KWA();","EEN('label14');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
