local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('私も同じです。あの夜、私は天守の書庫で、\n書物を守っておりました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(書庫って、タムリゼルさんの部屋と同じ、\n本の部屋だ)');","KWA();","NAM('榊');","MES('雷が落ちた瞬間、書庫いっぱいに白い光が満\nちて……。');","KWA();","EEN('label11');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
