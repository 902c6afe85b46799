local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f1c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('私は、これまでどおりに。飯を炊き、\n$LASTNAME殿のお帰りを待ちます。');","KWA();","NAM('$OWNER');","NAR('いつもと変わらない穏やかな声に、私はうま\nく笑い返せなかった。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()
