local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_03ac_lg_r.png","chara/qk_03_f2a_lg_r.png","chara/qk_04ac_lg_l.png","chara/qk_04_f8a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('僕らは、先に下で支度をしておくよ。馬の鞍\nもつけないとね。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAME、行っておいで。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんに背中をそっと押されて、\n私は屋根裏への階段に足をかけた。');","KWA();","EEN('label12');"] ]]
function story_1100060023()
	setupResource(a)
	startScript(b)
end
story_1100060023()
