local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s139_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('里芋は、皮の湿ったものを選びなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すごい！\u3000タムリゼルさん、目利きなんです\nね。');","KWA();","NAM('タムリゼル');","MES('兵糧を預かったこともあります。物を見る目\nは、多少あるつもりです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('兵糧……お弁当の材料が、急に重々しくなり\nました。');","KWA();","NAM('タムリゼル');","MES('宴の糧も、戦の糧も、大切なことに変わりは\nありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(真面目な顔で言うから、笑っちゃいそう)');","KWA();","NAM('タムリゼル');","MES('笑いましたね。');","KWA();","EEN('label7');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
