local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_tel_05ba_f6.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('榊');","MES('あれ、もしかして編集長？\u3000……間が悪かっ\nたみたいだね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('す、すみません、榊さん。また改めて……。');","KWA();","NAM('榊');","MES('聞きたいことって、例の言い伝えのことだろ\nう？\u3000俺も調べておくよ。');","KWA();","EEN('label3');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
