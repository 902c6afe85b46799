local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s018_t1.jpg","chara/qk_d_coldavir_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('コルダヴィル');","MES('あらあら、おはよう。朝から大荷物ねえ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('コルダヴィルさん！\u3000おはようございます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(よりによって、町内一の噂好きのお隣さん\nに会っちゃうなんて)');","KWA();","EEN('label3');"] ]]
function story_1100020005()
	setupResource(a)
	startScript(b)
end
story_1100020005()
