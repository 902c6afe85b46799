local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('蓮司が、夜明け前から参っております。一階\nの奥で、茶の支度をして待っていると。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんが、こんな時間から？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お茶って、どういうことですか？');","KWA();","NAM('タムリゼル');","MES('身なりを整えたら、おいでなさい。私は、先\nに参ります。');","KWA();","EEN('label7');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
