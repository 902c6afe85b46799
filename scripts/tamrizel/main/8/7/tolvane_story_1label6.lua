local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_d_woman2_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('女性社員');","MES('この資料、明日の朝までにまとめられる？\u3000\nごめんね、急ぎで。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、大丈夫です。今夜のうちに仕上げてお\nきます。');","KWA();","EEN('label7');"] ]]
function story_1100080007()
	setupResource(a)
	startScript(b)
end
story_1100080007()
