local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f6_lg_r.png","chara/qk_d_coldavir_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","NAM('コルダヴィル');","MES('時代劇の役者さん？\u3000あらまあ、それでそん\nな話し方なのね。');","KWA();","NAM('コルダヴィル');","MES('言われてみれば、いい男だものねえ。テレビ\nで見たことあったかしら。');","KWA();","NAM('カルヴォルン');","MES('……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、そうなんです。馬も、撮影のために借り\nてるだけで。');","KWA();","EEN('label9');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
