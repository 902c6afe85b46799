local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f7c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('来てはなりません、$LASTNAME殿。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いやです！');","KWA();","NAM('$OWNER');","NAR('駆け寄ろうとした足が、鋭い声に縫いとめら\nれる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お願いです、刀を置いてください！');","KWA();","EEN('label3');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
