local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('榊');","MES('まあ、ただの言い伝えだよ。どこかで聞いた\n話が夢に出てきたのかもしれないね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そう……なんでしょうか。');","KWA();","NAM('榊');","MES('でも面白い。$LASTNAMEさん、その夢のこと、\nまた何か思い出したら教えてよ。');","KWA();","EEN('NULL');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
