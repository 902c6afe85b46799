local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……美味い。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当ですか？\u3000よかった……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あのタムリゼルさんが、美味いって……)');","KWA();","NAM('タムリゼル');","MES('戦場の兵糧とは比べものになりません。卵が\n柔らかい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おかわりもありますから、遠慮しないでくだ\nさいね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('明日からは、皆さんと一緒に食べましょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('毒なんて入ってないって、もうわかってくれ\nましたよね？');","KWA();","EEN('label4');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
