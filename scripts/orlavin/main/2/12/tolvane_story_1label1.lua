local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f2_lg_r.png","chara/qk_d_coldavir_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('オルラヴィン');","MES('わかっていただけて、ほっとしました。これ\nからも、どうぞよろしくお願いします。');","KWA();","NAM('$OWNER');","NAR('穏やかに頭を下げるオルラヴィンさんを、コ\nルダヴィルさんはしげしげと眺めている。');","KWA();","NAM('コルダヴィル');","MES('……ねえ。もしかしてあなた、この子のいい\n人なんじゃない？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(い、いい人って……恋人ってこと！？)');","KWA();","IFA('1','1','1');","IFN('黙り込む','きっぱり否定','話をそらす');","IFT('label2','label4','label5');","IFS();","EEN('NULL');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
