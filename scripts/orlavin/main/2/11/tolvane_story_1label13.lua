local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_d_coldavir_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('オルラヴィン');","MES('ご心配をおかけしました。隣にこんな優しい\n方がいて、彼女は幸せ者ですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('コルダヴィルさん、お騒がせして本当にすみ\nませんでした。');","KWA();","NAM('コルダヴィル');","MES('いいのよ、$FIRSTNAMEちゃん。事情がわかって\n安心したわ。');","KWA();","EEN('NULL');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
